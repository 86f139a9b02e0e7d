// The effect editor: the effect running on the left with the values being edited ("Preview ao
// vivo"), the controls on the right in their fixed order, "CANCELAR" and "APLICAR" under them.
// It starts afresh each time it opens; Escape or a click beside it closes it (and only it)
// without applying. The rules live in effectEditorRules.ts.
import { useEffect, useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import type { ShaderProps } from '../../model/theme';
import { AnimatedBackground } from '../AnimatedBackground';
import { loadEffectDefaults } from '../shaderLibrary';
import type { ShaderPreset } from '../shaderPresets';
import { EditorControlView, type UploadPicture } from './EditorControls';
import { editorControls, editorStartValues } from './effectEditorRules';

export interface EffectEditorProps {
  /** The preset being edited; null keeps the editor closed. */
  preset: ShaderPreset | null;
  /** The theme's current parameters of that effect. */
  current: ShaderProps | null | undefined;
  upload: UploadPicture;
  onApply: (values: ShaderProps) => void;
  onClose: () => void;
}

interface Loaded {
  defaults: ShaderProps;
  values: ShaderProps;
}

function useStartValues(preset: ShaderPreset | null, current: ShaderProps | null | undefined): [Loaded | null, (values: ShaderProps) => void] {
  const [loaded, setLoaded] = useState<Loaded | null>(null);
  const id = preset?.id;
  useEffect(() => {
    setLoaded(null);
    if (!id) return;
    let live = true;
    loadEffectDefaults(id).then(
      (defaults) => live && setLoaded({ defaults, values: editorStartValues(defaults, current) }),
      (error: unknown) => console.error('Erro ao carregar os efeitos de fundo:', error),
    );
    return () => {
      live = false;
    };
    // The theme's values are read when the editor opens, not followed while it is open.
  }, [id]);
  return [loaded, (values) => setLoaded((before) => before && { ...before, values })];
}

export function EffectEditor({ preset, current, upload, onApply, onClose }: EffectEditorProps) {
  const [loaded, setValues] = useStartValues(preset, current);
  const apply = () => {
    if (loaded) onApply(loaded.values);
    onClose();
  };
  return (
    <Dialog
      open={preset !== null}
      onClose={onClose}
      title={`Editor de Efeito: ${preset?.label ?? ''}`}
      icon="tune"
      size="editor"
    >
      <div className="flex h-full min-h-0 gap-4">
        <section data-testid="effect-preview" className="relative min-w-0 flex-1 overflow-hidden rounded-xl bg-black">
          {preset && loaded && <AnimatedBackground shaderId={preset.id} params={loaded.values} />}
          <span className="absolute top-2 left-2 rounded bg-black/60 px-2 py-0.5 text-[11px] font-semibold text-white/80">Preview ao vivo</span>
        </section>
        <div className="flex w-[340px] shrink-0 flex-col gap-3">
          <section aria-label="Controles do efeito" className="flex min-h-0 flex-1 flex-col gap-3 overflow-y-auto pr-1">
            {preset && loaded &&
              editorControls(preset.id, loaded.values, loaded.defaults).map((control) => (
                <EditorControlView
                  key={'field' in control ? control.field : control.kind}
                  control={control}
                  values={loaded.values}
                  onChange={setValues}
                  upload={upload}
                />
              ))}
          </section>
          <div className="flex justify-end gap-2 border-t border-line pt-3">
            <Button variant="secondary" onClick={onClose}>CANCELAR</Button>
            <Button onClick={apply} disabled={!loaded}>APLICAR</Button>
          </div>
        </div>
      </div>
    </Dialog>
  );
}
