/*
 * Lays out the account form, two captioned line edits and two picture buttons, and keeps them in
 * step with a bound UploadConversation. Each edit goes to the conversation first through edited.
 * The conversation's FormChanged drives refresh, which copies enablement, captions, echo mode,
 * texts and the button state back into the widgets. m_refreshing stops refresh from running while
 * refresh itself or the rewrite of a refused edit is under way. The event filter selects a box's
 * text when it gains focus and keeps focus in the user name box while the conversation rejects the
 * name.
 */
#include "transfer/ucUpload.h"

#include "assets/UiPictures.h"
#include "controls/PopButton.h"
#include "transfer/UploadConversation.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace stoupe {

namespace {

// Draws all four button faces from one label at the button's own size, and uses the label as the
// accessible name.
PopButton* textButton(QWidget* parent, const QString& name, const QString& label,
                      const QRect& geometry) {
    using ui::ButtonFace;
    auto* button = new PopButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    const QSize size = geometry.size();
    button->setUpPicture(ui::buttonFace(QString(), label, ButtonFace::Up, size));
    button->setDownPicture(ui::buttonFace(QString(), label, ButtonFace::Down, size));
    button->setDisabledPicture(ui::buttonFace(QString(), label, ButtonFace::Disabled, size));
    button->setInactivePicture(ui::buttonFace(QString(), label, ButtonFace::Inactive, size));
    button->setAccessibleName(label);
    return button;
}

// A bold, plain-text caption in the same colour as the aliases heading.
QLabel* caption(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setStyleSheet(QStringLiteral("color: rgb(132, 0, 90); font-weight: bold;"));
    return label;
}

} // namespace

ucUpload::ucUpload(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ucUp"));
    resize(kDesignSize);
    imgEmail = caption(this, QStringLiteral("imgEmail"), {0, 0, 330, 18});
    imgEmail->setText(QStringLiteral("Your email address"));
    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setGeometry(0, 20, 210, 24);
    imgEmailOrPass = caption(this, QStringLiteral("imgEmailOrPass"), {0, 52, 210, 18});
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setGeometry(0, 72, 210, 24);
    becmdExisting = textButton(this, QStringLiteral("becmdExisting"),
                               QStringLiteral("I have an account"), {220, 18, 110, 28});
    // The button's Down state when it is clicked is what ClickExisting receives.
    becmdExisting->setSticky(true);
    becmdRemindMe = textButton(this, QStringLiteral("becmdRemindMe"), QStringLiteral("Remind me"),
                               {220, 70, 110, 28});
    // The form filters both boxes' events itself: it selects their text when they gain focus and
    // checks the user name when focus leaves it.
    txtUserName->installEventFilter(this);
    txtPassword->installEventFilter(this);

    connect(txtUserName, &QLineEdit::textEdited, this, [this] { edited(txtUserName, true); });
    connect(txtPassword, &QLineEdit::textEdited, this, [this] { edited(txtPassword, false); });
    connect(becmdExisting, &PopButton::Click, this, [this] {
        if (m_conversation)
            m_conversation->ClickExisting(becmdExisting->Down());
    });
    connect(becmdRemindMe, &PopButton::Click, this, [this] {
        if (m_conversation)
            m_conversation->ClickRemindMe();
    });
    refresh();
}

void ucUpload::bind(UploadConversation* conversation) {
    if (m_conversation)
        disconnect(m_conversation, nullptr, this, nullptr);
    m_conversation = conversation;
    if (conversation) {
        connect(conversation, &UploadConversation::FormChanged, this, &ucUpload::refresh);
        connect(conversation, &UploadConversation::FocusSecondBox, this, [this] {
            // Focus moves to the second box only when the box can take it.
            if (txtPassword->isVisible() && txtPassword->isEnabled())
                txtPassword->setFocus();
        });
    }
    refresh();
}

void ucUpload::setToolTipTextRemindMe(const QString& strTool) {
    becmdRemindMe->setToolTip(strTool);
}

void ucUpload::refresh() {
    // Returns at once during a refresh or a refused edit's rewrite, so widget changes made here
    // cannot loop back through signals into another refresh.
    if (!m_conversation || m_refreshing)
        return;
    m_refreshing = true;
    const UploadConversation& up = *m_conversation;
    const bool enabled = up.FormEnabled();
    for (QWidget* child : {static_cast<QWidget*>(txtUserName), static_cast<QWidget*>(txtPassword),
                           static_cast<QWidget*>(imgEmail), static_cast<QWidget*>(imgEmailOrPass)})
        child->setEnabled(enabled);
    becmdExisting->setButtonEnabled(enabled);
    becmdRemindMe->setButtonEnabled(enabled);
    // The button is down for an existing account and up for a new user; it is set only when it
    // disagrees with that.
    if (becmdExisting->Down() == up.NewUser())
        becmdExisting->setDown(!up.NewUser());
    imgEmailOrPass->setText(up.NewUser() ? QStringLiteral("Confirm your email address")
                                         : QStringLiteral("Your password"));
    // A new user retypes the email address in the second box, so it is shown in clear; an existing
    // user's password is masked.
    txtPassword->setEchoMode(up.NewUser() ? QLineEdit::Normal : QLineEdit::Password);
    // Texts are written only when they differ, so a box that already agrees keeps its caret and
    // selection.
    if (txtUserName->text() != up.UserName())
        txtUserName->setText(up.UserName());
    if (txtPassword->text() != up.SecondBox())
        txtPassword->setText(up.SecondBox());
    becmdRemindMe->setVisible(up.RemindMeVisible());
    m_refreshing = false;
}

void ucUpload::edited(QLineEdit* box, bool userName) {
    if (!m_conversation)
        return;
    // The caret and the text length from before the edit give how many characters were just typed:
    // old "ab" (2) becoming "abc" (3) gives typed 1.
    const int caret = box->cursorPosition();
    const int oldLength =
        int(userName ? m_conversation->UserName().size() : m_conversation->SecondBox().size());
    const int typed = int(box->text().size()) - oldLength;
    // The conversation filters the new text; result.text is what it keeps.
    const FilterResult result = userName ? m_conversation->EditUserName(box->text())
                                         : m_conversation->EditSecondBox(box->text());
    if (result.refused) {
        // The refused keystroke never appears; the caret goes back where it was.
        m_refreshing = true;
        box->setText(result.text);
        // The caret steps back over the typed characters, clamped to the kept text. With caret 3
        // after typing one character into "ab", it goes back to 2. A deletion gives a negative
        // typed, so the caret stays where it is.
        box->setCursorPosition(std::clamp(caret - std::max(typed, 0), 0, int(result.text.size())));
        m_refreshing = false;
    }
}

bool ucUpload::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == txtUserName || watched == txtPassword)) {
        auto* box = static_cast<QLineEdit*>(watched);
        // Selection waits for the next event-loop turn, so it comes after the focus event and any
        // caret placement from the click that gave focus.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    // When focus leaves the user name box for a reason other than a window switch or a popup, and
    // the form is enabled but ValidateUserName fails, focus goes back to the box on the next turn.
    if (watched == txtUserName && event->type() == QEvent::FocusOut && m_conversation &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
        m_conversation->FormEnabled() && !m_conversation->ValidateUserName())
        QTimer::singleShot(0, txtUserName, [this] { txtUserName->setFocus(); });
    // The event is never consumed here; the boxes still receive it.
    return QWidget::eventFilter(watched, event);
}

void ucUpload::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Focus given to the form passes to the user name box when that box is enabled.
    if (txtUserName->isEnabled())
        txtUserName->setFocus();
}

} // namespace stoupe
