#pragma once

#include "Window.h"

class TextField;

// The picture and video of the shown question: shows what is attached, and attaches a
// picture or video of the application folder's "Pictures" or "Video" folder by name.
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
    void cmdAttachPicture_Action();
    void cmdAttachVideo_Action();
    void cmdPlay_Action();
    void cmdClose_Action();
};
