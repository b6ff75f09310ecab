; speed from the motion record, reversed; facing clear: the state start at
; $00F314; set: action 27 or 30 at $00FAD2
        org     $00ECCC
        move.l  (a3), 80(a4)            ; 00ECCC
        neg.l   80(a4)                  ; 00ECD0
        btst    #0, 49(a4)              ; 00ECD4
        beq.w   $00F314                 ; 00ECDA
        bra.w   $00FAD2                 ; 00ECDE
