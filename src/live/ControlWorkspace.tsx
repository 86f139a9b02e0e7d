// The control window's working area under the start-up overlay. The live control screen, the
// library and the login screen take its place as they are built; until then it is an empty
// dark workspace that names the program.

export function ControlWorkspace() {
  return (
    <main className="flex h-full w-full items-center justify-center bg-[#09090B]" data-testid="control-workspace">
      <img src="/Logotipo_default.svg" alt="HinovaPro" className="w-[220px] opacity-40" draggable={false} />
    </main>
  );
}
