using System;
using System.Runtime.InteropServices;
using System.Text;

namespace CreoApp.CreoHost
{
    delegate void CommandCallback(int value);
    delegate void CommandAction();
    delegate void ModelCallback(IntPtr model);

    [StructLayout(LayoutKind.Sequential)]
    struct ModelItem
    {
        public int Type;
        public int Id;
        public IntPtr Owner;
    }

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
        [DllImport(Dll)] public static extern bool ProSolidWrapper_OutlineGet(
            IntPtr solid, [Out] double[] minimum, [Out] double[] maximum);

        [DllImport(Dll)] public static extern IntPtr ProAssemblyWrapper_HarnessesCollect(IntPtr assembly);
        [DllImport(Dll)] public static extern int ProArrayWrapper_SizeGet(IntPtr array);
        [DllImport(Dll)] public static extern IntPtr ProArrayWrapper_ItemGet(IntPtr array, int index);
        [DllImport(Dll)] public static extern int ProArrayWrapper_Free(ref IntPtr array);

        // A plain bool is 32 bits wide. The yes-or-no exports of cables answer in one byte, and must say so.
        [return: MarshalAs(UnmanagedType.U1)]
        [DllImport(Dll)] public static extern bool ProCableWrapper_IsComplete(ref ModelItem cable);
        [DllImport(Dll)] public static extern IntPtr ProHarnessWrapper_CableByNameGet(
            IntPtr harness, [MarshalAs(Wide)] string name);
        [DllImport(Dll)] public static extern void ProModelitemWrapper_Free(IntPtr item);

        [DllImport(Dll)] public static extern void ProWindchillUtils_ServersCollect(out IntPtr list);
        [DllImport("oleaut32")] public static extern int SafeArrayDestroy(IntPtr list);
    }
}
