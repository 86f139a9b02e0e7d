// Test page: the dialog frame and the Escape order in a real browser, and the service
// addresses as a page of the program works them out.
import '../../../src/app/index.css';
import '../../../src/app/fonts.css';
import { useEffect, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { serviceAddresses, type ServiceAddresses } from '../../../src/data/serviceAddresses';
import { Button } from '../../../src/lib/ui/Button';
import { Dialog } from '../../../src/lib/ui/Dialog';
import { TextField } from '../../../src/lib/ui/TextField';
import { installEscapeKey } from '../../../src/lib/ui/useEscapeClose';

declare global {
  interface Window {
    uiHarness: {
      fetchService(service: keyof Omit<ServiceAddresses, 'backend'>, path: string): Promise<{ status: number; body: string }>;
    };
  }
}

function Page() {
  const [editorOpen, setEditorOpen] = useState(false);
  const [confirmOpen, setConfirmOpen] = useState(false);
  useEffect(() => installEscapeKey(window), []);
  return (
    <main className="p-8">
      <Button onClick={() => setEditorOpen(true)}>Abrir editor</Button>
      <Dialog
        open={editorOpen}
        onClose={() => setEditorOpen(false)}
        escapeRank="lyricsEditor"
        title="Editor de letra"
        icon="edit_note"
        footer={<Button onClick={() => setConfirmOpen(true)}>Descartar</Button>}
      >
        <TextField label="Título" defaultValue="Grande é o Senhor" />
      </Dialog>
      <Dialog open={confirmOpen} onClose={() => setConfirmOpen(false)} title="Descartar alterações?" size="small">
        <Button variant="danger" onClick={() => setConfirmOpen(false)}>
          Descartar
        </Button>
      </Dialog>
    </main>
  );
}

window.uiHarness = {
  async fetchService(service, path) {
    const response = await fetch(`${(await serviceAddresses())[service]}${path}`);
    return { status: response.status, body: await response.text() };
  },
};

createRoot(document.getElementById('root')!).render(<Page />);
