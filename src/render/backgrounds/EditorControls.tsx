// One control of the effect editor, drawn from its description (effectEditorRules.ts): the
// picture of the water effect, "Qtd. Cores" with its swatches, named colours, word lists and
// sliders. Swatches open the system colour chooser; a colour's opacity digits are kept.
import { useState } from 'react';
import { Icon } from '../../lib/ui/Icon';
import { Select } from '../../lib/ui/Select';
import type { ShaderProps } from '../../model/theme';
import {
  acceptedImageAddress, COLOUR_COUNT_RANGE, shownImageAddress, sliderText, withColourCount, type EditorControl,
} from './effectEditorRules';

/** Sends a picture to the account's file storage and answers its public address. */
export type UploadPicture = (file: File) => Promise<string>;

interface ControlProps {
  control: EditorControl;
  values: ShaderProps;
  onChange: (values: ShaderProps) => void;
  upload: UploadPicture;
}

const LABEL = 'text-xs font-semibold text-white/60';

/** The system chooser takes "#rrggbb"; the opacity digits of "#rrggbbaa" ride along unchanged. */
function ColourSwatch({ label, value, onChange, round }: { label: string; value: string; onChange: (colour: string) => void; round?: boolean }) {
  const opaque = /^#[0-9a-f]{6}/i.test(value) ? value.slice(0, 7) : '#000000';
  const alpha = /^#[0-9a-f]{8}$/i.test(value) ? value.slice(7) : '';
  return (
    <label
      title={label}
      className={`relative inline-block size-7 shrink-0 cursor-pointer overflow-hidden border border-white/25 ${round ? 'rounded-full' : 'rounded-md'}`}
      style={{ background: value }}
    >
      <input
        type="color"
        aria-label={label}
        value={opaque}
        onChange={(event) => onChange(event.target.value + alpha)}
        className="absolute inset-0 cursor-pointer opacity-0"
      />
    </label>
  );
}

function PictureControl({ values, onChange, upload }: Omit<ControlProps, 'control'>) {
  const [sending, setSending] = useState(false);
  const [error, setError] = useState('');
  const [typed, setTyped] = useState(shownImageAddress(values.image));
  const image = typeof values.image === 'string' ? values.image : '';
  const setImage = (address: string) => onChange({ ...values, image: address });

  const send = async (file: File | undefined) => {
    if (!file) return;
    setSending(true);
    setError('');
    try {
      const address = await upload(file);
      setImage(address);
      setTyped(address);
    } catch (failure) {
      console.error('Erro ao fazer upload da imagem:', failure);
      setError(`Erro ao fazer upload da imagem: ${failure instanceof Error ? failure.message : String(failure)}`);
    } finally {
      setSending(false);
    }
  };
  const type = (text: string) => {
    setTyped(text);
    const accepted = acceptedImageAddress(text);
    if (accepted !== null) setImage(accepted);
  };

  return (
    <div className="flex flex-col gap-1.5">
      <span className={LABEL}>Imagem de fundo</span>
      {image ? (
        <div className="relative h-24 overflow-hidden rounded-lg border border-line">
          <img src={image} alt="" className="h-full w-full object-cover" />
          <button
            type="button"
            aria-label="Remover imagem"
            onClick={() => type('')}
            className="absolute top-1 right-1 flex size-6 items-center justify-center rounded-md bg-black/70 text-white"
          >
            <Icon name="close" size={14} />
          </button>
        </div>
      ) : (
        <label className="flex h-16 cursor-pointer items-center justify-center gap-2 rounded-lg border border-dashed border-line text-xs text-white/60 hover:bg-white/5">
          <Icon name="upload" size={16} />
          {sending ? 'Enviando...' : 'Carregar imagem'}
          <input type="file" accept="image/*" className="hidden" disabled={sending} onChange={(event) => void send(event.target.files?.[0])} />
        </label>
      )}
      <input
        aria-label="Endereço da imagem"
        placeholder="Cole uma URL de imagem…"
        value={typed}
        onChange={(event) => type(event.target.value)}
        aria-invalid={acceptedImageAddress(typed) === null}
        className="h-8 rounded-md border border-line bg-ground px-2 text-xs text-white outline-none focus:border-accent/70 aria-[invalid=true]:border-danger"
      />
      {error && <p role="alert" className="text-xs text-danger">{error}</p>}
    </div>
  );
}

export function EditorControlView({ control, values, onChange, upload }: ControlProps) {
  const set = (field: string, value: string | number) => onChange({ ...values, [field]: value });
  switch (control.kind) {
    case 'image':
      return <PictureControl values={values} onChange={onChange} upload={upload} />;
    case 'colourCount':
      return (
        <label className="flex flex-col gap-1">
          <span className={`${LABEL} flex justify-between`}>
            Qtd. Cores <span className="text-white">{control.value}</span>
          </span>
          <input
            type="range"
            aria-label="Qtd. Cores"
            {...COLOUR_COUNT_RANGE}
            value={control.value}
            onChange={(event) => onChange(withColourCount(values, Number(event.target.value)))}
          />
        </label>
      );
    case 'colourList':
      return (
        <div className="flex flex-wrap gap-1.5">
          {control.fields.map((field, index) => (
            <ColourSwatch key={field} round label={`Cor ${index + 1}`} value={String(values[field] ?? '')} onChange={(colour) => set(field, colour)} />
          ))}
        </div>
      );
    case 'namedColour': {
      const value = String(values[control.field] ?? '');
      return (
        <div className="flex items-center gap-2">
          <span className={`${LABEL} flex-1`}>{control.field}</span>
          <span className="font-mono text-xs text-white/80">{value.toUpperCase()}</span>
          <ColourSwatch label={control.field} value={value} onChange={(colour) => set(control.field, colour)} />
        </div>
      );
    }
    case 'word':
      return (
        <Select
          label={control.field}
          value={String(values[control.field] ?? '')}
          options={control.choices.map((choice) => ({ value: choice, label: choice }))}
          onValueChange={(choice) => set(control.field, choice)}
        />
      );
    case 'number': {
      const value = Number(values[control.field]);
      return (
        <label className="flex flex-col gap-1">
          <span className={`${LABEL} flex justify-between`}>
            {control.field} <span className="text-white">{sliderText(control.field, value)}</span>
          </span>
          <input
            type="range"
            aria-label={control.field}
            {...control.range}
            value={value}
            onChange={(event) => set(control.field, Number(event.target.value))}
          />
        </label>
      );
    }
  }
}
