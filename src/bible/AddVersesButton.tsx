// The button at the bottom of the schedule's "Bíblia" tab that opens the Bible search.
import { Button } from '../lib/ui/Button';

export function AddVersesButton({ onClick }: { onClick: () => void }) {
  return (
    <Button variant="primary" icon="add" onClick={onClick} className="w-full">
      Adicionar Versículos
    </Button>
  );
}
