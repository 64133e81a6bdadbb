/*
 * Each record here fixes its own panel name and carries the friend's user model, with a callback
 * where there is one, from the opener to the dialog. The inherited setters can still adjust a
 * record after construction.
 */
#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"

class ZoUserModel;

// The open records of the dialogs that block and report a friend.

class ModalBlockOrReportDefinition : public ModalDialogDefinition {
public:
    ModalBlockOrReportDefinition(Shared<ZoUserModel> user, Action<> onBlock)
        : ModalDialogDefinition("Kivo/Modal_BlockOrReport"),
          friendUser(std::move(user)),
          onBlockAction(std::move(onBlock)) {}

    Shared<ZoUserModel> friendUser;
    // Kept apart from the inherited ConfirmCallback and CloseCallback, which stay empty unless
    // SetCallbacks fills them.
    Action<> onBlockAction;
};

class ModalBlockUnBlockDefinition : public ModalDialogDefinition {
public:
    ModalBlockUnBlockDefinition(bool block, Shared<ZoUserModel> user, Action<> action)
        : ModalDialogDefinition("Kivo/Modal_BlockUnBlock"),
          isBlockAction(block),
          friendUser(std::move(user)),
          onAction(std::move(action)) {}

    bool isBlockAction;
    Shared<ZoUserModel> friendUser;
    // Also not the inherited ConfirmCallback, so a call to SetCallbacks does not replace it.
    Action<> onAction;
};

class ModalReportDefinition : public ModalDialogDefinition {
public:
    explicit ModalReportDefinition(Shared<ZoUserModel> user)
        : ModalDialogDefinition("Kivo/Modal_Report"), friendUser(std::move(user)) {}

    Shared<ZoUserModel> friendUser;
};
