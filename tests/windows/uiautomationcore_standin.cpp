// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for Windows' uiautomationcore.dll that records what a program hands UI
// Automation, for the Windows tests: Wine 8.0's own has no UiaRaiseNotificationEvent, says
// that no client listens and raises no event for one to see. It answers as Windows does
// while a screen reader runs, with a client listening, and keeps the provider handed out
// for each window and every notification raised, for a test to read (uiarecording.h). It
// has the functions the toolkit's UI Automation bridge looks up, and only those.
#include "uiarecording.h"

#include <oleauto.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<HWND, IRawElementProviderSimple *> handedOut;
std::deque<std::wstring> texts; // a deque, so that each text stays where a notification points
std::vector<RaisedNotification> notifications;

} // namespace

#define STANDIN extern "C" __declspec(dllexport)

STANDIN LRESULT WINAPI UiaReturnRawElementProvider(HWND window, WPARAM, LPARAM,
                                                   IRawElementProviderSimple *provider)
{
    handedOut[window] = provider;
    return 0;
}

STANDIN HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple **provider)
{
    *provider = nullptr;
    return E_NOTIMPL;
}

STANDIN BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

STANDIN HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple *, EVENTID)
{
    return S_OK;
}

STANDIN HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple *,
                                                              PROPERTYID, VARIANT, VARIANT)
{
    return S_OK;
}

STANDIN HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple *provider, int,
                                                 int processing, BSTR text, BSTR)
{
    texts.push_back(text ? std::wstring(text, SysStringLen(text)) : std::wstring());
    notifications.push_back({provider, processing, texts.back().c_str()});
    return S_OK;
}

STANDIN int raisedNotifications(const RaisedNotification **first)
{
    *first = notifications.data();
    return int(notifications.size());
}

STANDIN IRawElementProviderSimple *handedOutProvider(HWND window)
{
    const auto found = handedOut.find(window);
    return found == handedOut.end() ? nullptr : found->second;
}
