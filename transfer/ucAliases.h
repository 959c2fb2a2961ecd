#pragma once

// The aliases list on the submit page: the widget of an UploadConversation's
// AliasesModel. Plain rows of text, or for a full account one option per head;
// a click on an option chooses that head for deletion.
//   ucAliases list(parent);  list.bind(&conversation);

#include <QPointer>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace stoupe {

class UploadConversation;

class ucAliases : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{325, 101}; // 4875 x 1515 twips
    explicit ucAliases(QWidget* parent = nullptr);
    void bind(UploadConversation* conversation);
    void refresh();

    QLineEdit* txtYourAliases;
    QLabel* txtDelete;
    std::array<QLineEdit*, 3> txtAliases;
    std::array<QRadioButton*, 4> optDeleteAlias; // 0: the hidden "none chosen"

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QPointer<UploadConversation> m_conversation;
};

} // namespace stoupe
