; Entered on the 16-byte table at $02431C (read as ORI.B and three branches
; that are never taken), then the parent's word +$138 copied and the action
; variant $D9 or $DA chosen.
        org     $02431C
        .word   $0001, $0001            ; 02431C ori.b #1,d1
        .word   $6700, $0002            ; 024320 beq.w (never taken)
        .word   $6900, $0002            ; 024324 bvs.w (never taken)
        .word   $6500, $0002            ; 024328 bcs.w (never taken)
        movea.l 132(a4), a3             ; 02432C parent
        move.w  $138(a3), d0            ; 024330
        cmp.w   $138(a4), d0            ; 024334
        bge.s   at_least                ; 024338
        move.w  d0, $138(a4)            ; 02433A
        nop                             ; 02433E
        move.w  #$00DA, 114(a4)         ; 024340
        bra.s   $024352                 ; 024346
at_least:
        move.w  d0, $138(a4)            ; 024348
