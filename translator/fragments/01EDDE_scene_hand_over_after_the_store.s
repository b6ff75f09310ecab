; second side's handler $0001FE34, then the frame record continues at $01EEE6 and
; the shared hand-over runs
        org     $01EDDE
        move.l  #$0001FE34, $300(a5)    ; 01EDDE
        move.l  #$0001EEE6, $500(a5)    ; 01EDE6
        bra.w   $01F9DE                 ; 01EDEE
