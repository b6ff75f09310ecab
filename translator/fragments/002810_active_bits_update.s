; a record's active bit cleared, then the waiting bits added and the mode flag
; update called, or the return at $0015F2 when none wait
        org     $002810
        move.b  14(a4), d0              ; 002810
        addq.b  #2, d0                  ; 002814
        bclr    d0, $2814(a5)           ; 002816
        move.b  $2815(a5), d0           ; 00281A waiting bits
        beq.w   $0015F2                 ; 00281E
        or.b    d0, $2814(a5)           ; 002822
        clr.b   $2815(a5)               ; 002826
        bsr.w   $0019C0                 ; 00282A mode flag update
