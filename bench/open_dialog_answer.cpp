/*
 * Makes the object the dialog service while it lives, then resets it to null.
 */
#include "open_dialog_answer.h"

namespace varnoka {

OpenDialogAnswer::OpenDialogAnswer(QString path) : path_(std::move(path)) { SetDialogService(this); }

OpenDialogAnswer::~OpenDialogAnswer() { SetDialogService(nullptr); }

}  // namespace varnoka
