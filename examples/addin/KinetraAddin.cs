using System;
using System.Runtime.InteropServices;
using System.Text;
using static CreoApp.CreoHost.HostLib;

namespace CreoApp.CreoHost
{
    /// <summary>The library finds this class, and its two public methods, by name.</summary>
    public static class KinetraAddin
    {
        const int PartType = 2;

        // Creo calls these long after they were handed over, so fields keep them from the garbage collector.
        static readonly CommandCallback OnShowModel = ShowModel;
        static readonly CommandAction OnListSession = ListSession;

        public static int ConnectToCreoPtc(string argument)
        {
            // A command of the Object TOOLKIT. Each box is ours to delete; the listener becomes Creo's.
            IntPtr session = PfcSession_create();
            IntPtr wsession = WfcWSession_create(session);
            IntPtr listener = UICommandListener_create(OnShowModel, 42);
            PfcUICommand_delete(WfcWSession_UICreateCommand(wsession, "Sample.ShowModel", listener));
            WfcWSession_delete(wsession);
            PfcSession_delete(session);

            // A command of the function toolkit.
            ProUICmdWrapper_ActionAdd("Sample.ListSession", OnListSession, IntPtr.Zero, true, false);

            Say("connected");
            return 0;
        }

        public static int DisconnectFromCreoPtc(string argument)
        {
            Say("disconnected");
            return 0;
        }

        static void ShowModel(int value)
        {
            IntPtr model = ProMdlWrapper_CurrentGet();
            Say($"command {value}: the current model is {NameOf(model)}");

            double[] minimum = new double[3], maximum = new double[3];
            if (ProSolidWrapper_OutlineGet(model, minimum, maximum))
                Say($"it reaches from ({string.Join(", ", minimum)}) to ({string.Join(", ", maximum)})");

            // A toolkit array is read by index, and freed through its variable.
            IntPtr harnesses = ProAssemblyWrapper_HarnessesCollect(model);
            for (int index = 0; index < ProArrayWrapper_SizeGet(harnesses); index++)
                ShowCable(ProArrayWrapper_ItemGet(harnesses, index), "W1");
            ProArrayWrapper_Free(ref harnesses);
        }

        static void ShowCable(IntPtr harness, string name)
        {
            // A record that the library made goes back to it. A copy of our own serves as well as the original.
            IntPtr record = ProHarnessWrapper_CableByNameGet(harness, name);
            if (record == IntPtr.Zero) return;
            ModelItem cable = Marshal.PtrToStructure<ModelItem>(record);
            ProModelitemWrapper_Free(record);

            string state = ProCableWrapper_IsComplete(ref cable) ? "complete" : "not complete";
            Say($"cable {name} of {NameOf(cable.Owner)} has the id {cable.Id} and is {state}");
        }

        static void ListSession()
        {
            ProMdlWrapper_SessionModels(PartType, model => Say($"part {NameOf(model)}"));

            // A string list is a safe array of BSTR. Mono does not marshal one, so it is read by its layout.
            const int DataOffset = 16, CountOffset = 24;
            ProWindchillUtils_ServersCollect(out IntPtr servers);
            if (servers == IntPtr.Zero) return;
            var names = new IntPtr[Marshal.ReadInt32(servers, CountOffset)];
            Marshal.Copy(Marshal.ReadIntPtr(servers, DataOffset), names, 0, names.Length);
            foreach (IntPtr name in names) Say($"server {Marshal.PtrToStringBSTR(name)}");
            SafeArrayDestroy(servers);
        }

        static string NameOf(IntPtr model)
        {
            var name = new StringBuilder(180);
            ProMdlWrapper_MdlnameGet(model, name, name.Capacity);
            return name.ToString();
        }

        static void Say(string line) => Console.WriteLine("add-in: " + line);
    }
}
