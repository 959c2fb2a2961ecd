/*
 * Copies values between the wizard's pages and an acquisition record. Gathering reads list choices
 * as one-based indexes, item data or the leading number of the selected text, and turns missing
 * choices into fixed placeholders. Applying reverses each mapping and falls back to no selection
 * when a value does not fit the list. Height is stored as a single number in either unit system.
 */
#include "wizard/RecordBinding.h"

#include "acquisition/ZAVRecord.h"
#include "app/ProgramState.h"
#include "controls/LeadingNumber.h"
#include "controls/PopButton.h"
#include "controls/ucPrettyControl.h"
#include "wizard/HairPage.h"
#include "wizard/HeadsPage.h"
#include "wizard/PersonalDetailsPage.h"
#include "wizard/PhysicalDetailsPage.h"
#include "wizard/SpectaclesPage.h"
#include "wizard/SubmitPage.h"
#include "wizard/WarrantyPage.h"
#include "wizard/frmWiz.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cmath>

namespace stoupe {

namespace {

// Year stored when no birth year is chosen; ApplyRecord checks for it explicitly before mapping a
// year back to an index.
constexpr qint16 NoYear = 1899;
// The year at list index 0; index i stands for this year minus i, so 1990 is index 11.
constexpr qint16 FirstYear = 2001;
constexpr qint32 NoCountry = 40000;

// The number in the selected item; 0 when nothing is selected.
double number(const ucPrettyControl* list) {
    const int index = list->ListIndex();
    // The selected item's text, not its item data, supplies the value through leadingNumber.
    return index < 0 ? 0 : leadingNumber(list->List(index));
}

qint16 rounded(double value) {
    // nearbyint follows the current rounding mode (to nearest even by default), so 70.5 becomes
    // 70.
    return qint16(std::nearbyint(value));
}

qint32 selectedData(const ucPrettyControl* list) {
    const int index = list->ListIndex();
    return index < 0 ? 0 : list->ItemData(index);
}

// Selects index value - 1 when 1 <= value <= the item count, else nothing.
void selectOneBased(ucPrettyControl* list, int value) {
    list->setListIndex(value >= 1 && value <= list->ListCount() ? value - 1
                                                                : PrettyListModel::None);
}

} // namespace

void GatherRecord(frmWiz& wizard, ZAVRecord& record) {
    const auto& personal = wizard.page<PersonalDetailsPage>();
    const auto& physical = wizard.page<PhysicalDetailsPage>();

    record.crHairRGB = qint32(wizard.page<HairPage>().crHairRGB());
    record.crSpectaclesRGB = qint32(wizard.page<SpectaclesPage>().crSpectaclesRGB());
    record.szFirstName = personal.txtFirstName->text().trimmed();
    record.szLastName = personal.txtLastName->text().trimmed();
    record.szNickName = personal.txtNickName->text().trimmed();
    // An empty selection (index -1) stores 0, which selectOneBased maps back to no selection.
    record.nDOBDay = qint16(personal.pcmbDOBDay->ListIndex() + 1);
    record.nDOBMonth = qint16(personal.pcmbDOBMonth->ListIndex() + 1);
    const int year = personal.pcmbDOBYear->ListIndex();
    record.nDOBYear = year < 0 ? NoYear : qint16(FirstYear - year);
    record.nGender = personal.Gender(true);
    record.szEmailName = personal.txtEmailName->text().trimmed();
    record.lCountry = selectedData(personal.pcmbCountry);
    if (record.lCountry == 0)
        record.lCountry = NoCountry;
    record.lUseFor = selectedData(personal.pcmbUseFor);
    record.lShopFor = selectedData(personal.pcmbShopFor);
    // The checkbox is an opt-out: checked stores 0, unchecked stores -1.
    record.bMailList = wizard.page<WarrantyPage>().chkNotMailList->isChecked() ? 0 : -1;
    record.lBuild = selectedData(physical.pcmbBuild);
    const bool imperial = physical.becmdUnits->Down();
    // 15 has its low bit set, and that bit is the only one ApplyRecord tests to restore imperial
    // units.
    record.lUnits = imperial ? 15 : 0;
    // Imperial height is total inches: 5 feet and 10 inches give 5 * 12 + 10 = 70. Metric height
    // is the centimetre value alone.
    record.nHeight =
        rounded(imperial ? number(physical.pcmbFeetCms) * 12 + number(physical.pcmbInches)
                         : number(physical.pcmbFeetCms));
    record.nWaist = rounded(number(physical.pcmbWaist));
    record.nChest = rounded(number(physical.pcmbChest));
    // Only one of the two measures is kept, chosen by gender: 1 takes the leg list, any other
    // value the hip list.
    record.nHipOrLeg = rounded(number(record.nGender == 1 ? physical.pcmbLeg : physical.pcmbHip));
    record.szMaskAlias = wizard.page<SubmitPage>().txtNewAlias1->text().trimmed();
    record.uidHead = wizard.page<HeadsPage>().uidHead();
    record.uidHair = wizard.page<HairPage>().uidHair();
    record.uidSpectacles = wizard.page<SpectaclesPage>().uidSpectacles();
}

void ApplyRecord(frmWiz& wizard, const ZAVRecord& record) {
    auto& personal = wizard.page<PersonalDetailsPage>();
    auto& physical = wizard.page<PhysicalDetailsPage>();

    // A change of the button rebuilds the lists in the new units.
    physical.becmdUnits->setDown((record.lUnits & 1) != 0);

    personal.txtFirstName->setText(record.szFirstName);
    personal.txtLastName->setText(record.szLastName);
    personal.txtNickName->setText(record.szNickName);
    personal.txtEmailName->setText(record.szEmailName);

    selectOneBased(personal.pcmbDOBDay, record.nDOBDay);
    selectOneBased(personal.pcmbDOBMonth, record.nDOBMonth);
    ucPrettyControl* years = personal.pcmbDOBYear;
    const int yearIndex = FirstYear - record.nDOBYear;
    // Rejects the placeholder year as well as any year outside the list. For example, 1899 gives
    // index 102, which the explicit check refuses even if the list were that long.
    years->setListIndex(record.nDOBYear != NoYear && yearIndex >= 0 &&
                                yearIndex < years->ListCount()
                            ? yearIndex
                            : PrettyListModel::None);

    personal.pcmbCountry->SetIndexData(record.lCountry);
    personal.pcmbUseFor->SetIndexData(record.lUseFor);
    personal.pcmbShopFor->SetIndexData(record.lShopFor);
    physical.pcmbBuild->SetIndexData(record.lBuild);

    ucPrettyControl* gender = personal.pcmbGender;
    if (record.nGender != 1 && record.nGender != 2)
        gender->setListIndex(PrettyListModel::None);
    else
        gender->setListIndex(gender->ListCount() == 3 ? record.nGender : record.nGender - 1);

    if (physical.becmdUnits->Down()) {
        // Integer division splits total inches back: 70 gives 5 feet and 10 inches.
        physical.pcmbFeetCms->SetIndex(float(record.nHeight / 12));
        physical.pcmbInches->SetIndex(float(record.nHeight % 12));
    } else {
        physical.pcmbFeetCms->SetIndex(float(record.nHeight));
    }
    physical.pcmbChest->SetIndex(float(record.nChest));
    physical.pcmbWaist->SetIndex(float(record.nWaist));
    // Both the hip and the leg lists receive the stored value, since the record does not say which
    // one it came from.
    physical.pcmbHip->SetIndex(float(record.nHipOrLeg));
    physical.pcmbLeg->SetIndex(float(record.nHipOrLeg));

    wizard.page<HeadsPage>().setUidHead(record.uidHead);
    wizard.page<HairPage>().setUidHair(record.uidHair);
    wizard.page<SpectaclesPage>().setUidSpectacles(record.uidSpectacles);
    wizard.page<HairPage>().setCrHairRGB(quint32(record.crHairRGB));
    wizard.page<SpectaclesPage>().setCrSpectaclesRGB(quint32(record.crSpectaclesRGB));
    wizard.page<SubmitPage>().txtNewAlias1->setText(record.szMaskAlias);
}

} // namespace stoupe
