using System;
using System.Runtime.InteropServices;
using System.Text;

namespace CreoApp.CreoHost
{
    delegate void CommandCallback(int value);
    delegate void CommandAction();
    delegate void ModelCallback(IntPtr model);

    /// <summary>The few exports that the sample uses. Text is UTF-16, except where it is marked narrow.</summary>
    static class HostLib
    {
        const string Dll = "Tarvenex.ZovIdiv.HostLib.dll";
        const UnmanagedType Wide = UnmanagedType.LPWStr, Narrow = UnmanagedType.LPUTF8Str;

        [DllImport(Dll)] public static extern IntPtr PfcSession_create();
        [DllImport(Dll)] public static extern void PfcSession_delete(IntPtr session);
        [DllImport(Dll)] public static extern IntPtr WfcWSession_create(IntPtr session);
        [DllImport(Dll)] public static extern void WfcWSession_delete(IntPtr session);
        [DllImport(Dll)] public static extern IntPtr UICommandListener_create(CommandCallback callback, int value);
        [DllImport(Dll)] public static extern IntPtr WfcWSession_UICreateCommand(
            IntPtr session, [MarshalAs(Wide)] string name, IntPtr listener);
        [DllImport(Dll)] public static extern void PfcUICommand_delete(IntPtr command);
        [DllImport(Dll)] public static extern IntPtr ProUICmdWrapper_ActionAdd(
            [MarshalAs(Narrow)] string name, CommandAction action, IntPtr access, bool inInactive, bool inAccessory);

        [DllImport(Dll)] public static extern IntPtr ProMdlWrapper_CurrentGet();
        [DllImport(Dll)] public static extern void ProMdlWrapper_MdlnameGet(
            IntPtr model, [MarshalAs(Wide)] StringBuilder buffer, int length);
        [DllImport(Dll)] public static extern int ProMdlWrapper_SessionModels(int type, ModelCallback callback);
    }
}
