#pragma once

#include "Window.h"

class TextField;

// The picture and video of the shown question. Choosing a file copies it into the user's
// "Pictures" or "Video" folder and attaches it by name; removing detaches it and leaves
// the file, which other questions may show.
class frmImage : public Window
{
    Q_OBJECT
public:
    static frmImage *instance();
    TextField *txtImage() const;
    TextField *txtVideo() const;

protected:
    void build() override;
    void Event_Open() override;

private:
    void showPicture();
    void loadVideo();
    void enableRemoving();
    // Attaches `name` (empty: nothing) to the test window's question as its picture or video.
    void storeInTestWindow(bool picture, const QString &name);
    // The picture (true) or the video: chosen and kept, removed after asking, or set.
    void attach(bool picture);
    void detach(bool picture);
    void setMedia(bool picture, const QString &name);
    // A new question in the test window takes no media until it is saved: says so.
    bool refusedByTestWindow();
    void cmdLoad_Action();
    void cmdDelete_Action();
    void cmdLoadVideo_Action();
    void cmdDeleteVideo_Action();
    void cmdPlay_Action();
    void cmdClose_Action();
};
