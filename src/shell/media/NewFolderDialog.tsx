// "+ Pasta": asks the new folder's name inside the selected folder. An empty answer does nothing.
import { useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { TextField } from '../../lib/ui/TextField';

export function NewFolderDialog({ open, onClose, onCreate }: { open: boolean; onClose: () => void; onCreate: (name: string) => void }) {
  const [name, setName] = useState('');
  const close = () => {
    setName('');
    onClose();
  };
  const submit = () => {
    if (name.trim() !== '') onCreate(name);
    close();
  };
  return (
    <Dialog
      open={open}
      onClose={close}
      title="Nova pasta"
      icon="create_new_folder"
      size="small"
      footer={
        <>
          <Button variant="ghost" onClick={close}>
            CANCELAR
          </Button>
          <Button variant="primary" onClick={submit}>
            CRIAR
          </Button>
        </>
      }
    >
      <form
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        <TextField label="Nome da nova pasta em midia/:" value={name} onChange={(event) => setName(event.currentTarget.value)} autoFocus />
      </form>
    </Dialog>
  );
}
