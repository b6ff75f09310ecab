; held-state frame tail: the hold step, continuing at $014B6E
        org     $014B68
        jsr     $011C16.l               ; 014B68
