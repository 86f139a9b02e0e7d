// Labelled text fields: one line (TextField) or several (TextArea). The label is the field's
// accessible name; an error text below it marks the field invalid and is announced with it.
import { forwardRef, useId, type InputHTMLAttributes, type ReactNode, type TextareaHTMLAttributes } from 'react';

const FIELD_CLASS =
  'w-full rounded-lg border border-line bg-ground px-3 py-2 text-sm text-white placeholder:text-white/30 outline-none focus:border-accent/70 focus:ring-1 focus:ring-accent/40 disabled:opacity-50 aria-[invalid=true]:border-danger';

interface FrameProps {
  label: string;
  /** Keeps the label for assistive technology only (a search field whose placeholder says it all). */
  hideLabel?: boolean;
  /** Shown below the field in red, and marks it invalid. */
  error?: string | null;
}

function useFieldIds(id: string | undefined, error: string | null | undefined) {
  const generated = useId();
  const fieldId = id ?? generated;
  const errorId = `${fieldId}-erro`;
  return {
    fieldId,
    errorId,
    aria: { 'aria-invalid': error ? true : undefined, 'aria-describedby': error ? errorId : undefined },
  };
}

function FieldFrame({ label, hideLabel, error, fieldId, errorId, className = '', children }: FrameProps & { fieldId: string; errorId: string; className?: string; children: ReactNode }) {
  return (
    <div className={`flex flex-col gap-1.5 ${className}`}>
      <label htmlFor={fieldId} className={hideLabel ? 'sr-only' : 'text-xs font-semibold text-white/60'}>
        {label}
      </label>
      {children}
      {error && (
        <p id={errorId} className="text-xs text-danger">
          {error}
        </p>
      )}
    </div>
  );
}

export type TextFieldProps = FrameProps & InputHTMLAttributes<HTMLInputElement>;

export const TextField = forwardRef<HTMLInputElement, TextFieldProps>(function TextField(
  { label, hideLabel, error, className, id, ...rest },
  ref,
) {
  const { fieldId, errorId, aria } = useFieldIds(id, error);
  return (
    <FieldFrame label={label} hideLabel={hideLabel} error={error} fieldId={fieldId} errorId={errorId} className={className}>
      <input ref={ref} id={fieldId} {...rest} {...aria} className={`h-9 ${FIELD_CLASS}`} />
    </FieldFrame>
  );
});

export type TextAreaProps = FrameProps & TextareaHTMLAttributes<HTMLTextAreaElement>;

export const TextArea = forwardRef<HTMLTextAreaElement, TextAreaProps>(function TextArea(
  { label, hideLabel, error, className, id, ...rest },
  ref,
) {
  const { fieldId, errorId, aria } = useFieldIds(id, error);
  return (
    <FieldFrame label={label} hideLabel={hideLabel} error={error} fieldId={fieldId} errorId={errorId} className={className}>
      <textarea ref={ref} id={fieldId} {...rest} {...aria} className={`min-h-24 resize-y ${FIELD_CLASS}`} />
    </FieldFrame>
  );
});
