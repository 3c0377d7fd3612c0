using System;

namespace CreoApp.CreoHost
{
    public static class KinetraAddin
    {
        public static int ConnectToCreoPtc(string argument)
        {
            Console.WriteLine("add-in: connected");
            return 0;
        }

        public static int DisconnectFromCreoPtc(string argument)
        {
            Console.WriteLine("add-in: disconnected");
            return 0;
        }
    }
}
