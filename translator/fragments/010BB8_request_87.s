; Entered on the last words of a compare: ORI.B through A0, then the branch
; that the non-zero result never takes, and request $87.
        org     $010BB8
        .word   $0018, $0070            ; 010BB8 ori.b #$70,(a0)+
        beq.w   $010BC4                 ; 010BBC
        move.w  #$87, d2                ; 010BC0
        move.w  d2, d0                  ; 010BC4
        jsr     $006AA8.l               ; 010BC6 request queue
