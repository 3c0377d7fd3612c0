using System;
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
        }

        static void ListSession()
        {
            ProMdlWrapper_SessionModels(PartType, model => Say($"part {NameOf(model)}"));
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
