// "Salvar Tema Predefinido": names the current look and keeps it among the saved themes. A file
// that could not be written is reported here, never shown as success; the entry made in memory
// keeps its id, so trying again replaces it instead of making a twin.
import { useState, type FormEvent } from 'react';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { TextField } from '../../lib/ui/TextField';
import type { Theme } from '../../model/theme';
import { savedThemes } from '../../render/themeStore';

const NO_NAME = 'Por favor, informe o nome do tema.';
const NOT_WRITTEN = 'Não foi possível salvar o tema no arquivo local.';

export interface SaveThemeDialogProps {
  theme: () => Theme;
  onClose: () => void;
  onSaved: (name: string) => void;
}

export function SaveThemeDialog({ theme, onClose, onSaved }: SaveThemeDialogProps) {
  const [name, setName] = useState('Novo Tema Personalizado');
  const [description, setDescription] = useState('');
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [retryId, setRetryId] = useState<string | undefined>(undefined);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const trimmed = name.trim();
    if (trimmed === '') {
      setError(NO_NAME);
      return;
    }
    setSaving(true);
    setError(null);
    try {
      const { entry, written } = await savedThemes().save(trimmed, description.trim() || undefined, theme(), retryId);
      if (!written) {
        setRetryId(entry.id);
        throw new Error('o arquivo de temas não foi gravado');
      }
      onSaved(trimmed);
    } catch (failure) {
      console.error('Erro ao salvar tema:', failure);
      setError(NOT_WRITTEN);
    } finally {
      setSaving(false);
    }
  };

  return (
    <Dialog
      open
      onClose={onClose}
      title="Salvar Tema Predefinido"
      icon="bookmark_add"
      description="As configurações atuais de fundo, cores, fontes, alinhamentos e transições serão salvas na sua pasta de temas em Documentos."
      size="small"
      footer={
        <>
          <Button variant="ghost" onClick={onClose}>Cancelar</Button>
          <Button variant="primary" type="submit" form="salvar-tema" disabled={saving || name.trim() === ''}>
            {saving ? 'Salvando...' : 'Salvar Tema'}
          </Button>
        </>
      }
    >
      <form id="salvar-tema" className="flex flex-col gap-3" onSubmit={(event) => void submit(event)}>
        <TextField
          label="Nome do Tema *"
          placeholder="Ex: Culto da Família, Louvor Principal..."
          value={name}
          onChange={(event) => setName(event.target.value)}
          autoFocus
        />
        <TextField
          label="Descrição (Opcional)"
          placeholder="Breve descrição do estilo ou ocasião de uso"
          value={description}
          onChange={(event) => setDescription(event.target.value)}
        />
        {error && <p role="alert" className="text-xs text-danger">{error}</p>}
      </form>
    </Dialog>
  );
}
