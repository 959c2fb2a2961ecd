#pragma once

// The account form of the submit page, bound to an UploadConversation: the
// user name, the second box (the password of an existing account, else the
// user name once more), the sticky "I have an account" button and the
// password reminder. Every keystroke goes through the conversation, which
// filters it and judges the form.
//   ucUpload form(parent);  form.bind(&conversation);

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace stoupe {

class PopButton;
class UploadConversation;

class ucUpload : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{330, 112};
    explicit ucUpload(QWidget* parent = nullptr);
    void bind(UploadConversation* conversation);
    void refresh();
    void setToolTipTextRemindMe(const QString& strTool);

    QLabel* imgEmail;
    QLabel* imgEmailOrPass;
    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    PopButton* becmdExisting;
    PopButton* becmdRemindMe;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void edited(QLineEdit* box, bool userName);

    QPointer<UploadConversation> m_conversation;
    bool m_refreshing = false;
};

} // namespace stoupe
