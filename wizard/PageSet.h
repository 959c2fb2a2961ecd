#pragma once

#include "wizard/PageNumbers.h"

#include <functional>

class QWidget;

namespace stoupe {

class WizardHost;
class WizardPage;

// Makes the page of a number, as a child of parent.
using PageMaker = std::function<WizardPage*(Page::Number, WizardHost&, QWidget* parent)>;

// The wizard's own page classes; the retired pages 3 and 9 are bare pages.
WizardPage* makeStandardPage(Page::Number number, WizardHost& host, QWidget* parent);

} // namespace stoupe
