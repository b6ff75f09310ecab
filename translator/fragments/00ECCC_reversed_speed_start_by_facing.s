; speed from the motion record, reversed; facing clear: the state start at
; $00F314; set: action 27 or 30 at $00FAD2 (the BNE.W is taken whenever the
; BEQ.W is not; a run from $00ECD8 reaches it with Z from the OR read there)
        org     $00ECCC
        move.l  (a3), 80(a4)            ; 00ECCC
        neg.l   80(a4)                  ; 00ECD0
        btst    #0, 49(a4)              ; 00ECD4
        beq.w   $00F314                 ; 00ECDA
        bne.w   $00FAD2                 ; 00ECDE (taken whenever the BEQ.W is not)
