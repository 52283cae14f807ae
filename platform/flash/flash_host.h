#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QProcess;

namespace ykt {
class Control;
}

namespace ykt::platform {

// Registers the maker of the Flash player for controls of kind FlashPlayer:
// the control's source is the movie's asset path ("\swf\daourama.swf"), and
// Ruffle's files lie in the application folder's ruffle/.
void registerFlashPlayer();

// The Flash player of one control, made as a child of `parent` over the
// control's rectangle: the helper program ykt-flash beside the program,
// whose window it embeds.
QWidget* makeFlashPlayer(QWidget* parent, const Control& control, const QString& appFolder);

// Runs a player helper (`program` with `arguments`) and shows the window it
// announces on its standard output ("window <id>") over the whole widget.
// When the helper cannot start, ends, or announces nothing within a few
// seconds, the widget stays empty and one line says so on stderr. Deleting
// the widget closes the helper's standard input, which ends it; one that
// does not end in time is killed.
class FlashPlayerHost : public QWidget {
public:
    FlashPlayerHost(const QString& program, const QStringList& arguments, QWidget* parent = nullptr);
    ~FlashPlayerHost() override;

private:
    void readHelper();
    void embed(WId window);
    void giveUp(const char* why);

    QProcess* helper_;
    QTimer answerWatch_;
    QWidget* container_ = nullptr;
    bool givenUp_ = false;
};

}  // namespace ykt::platform
