; turn about: speed negated; facing set: back to the hold wait at $00FCBE;
; clear: action 34 or 37
        org     $00FCE0
        neg.l   80(a4)                  ; 00FCE0
        btst    #0, 49(a4)              ; 00FCE4
        beq.w   $00FDC0                 ; 00FCEA
        bra.w   $00FCBE                 ; 00FCEE
