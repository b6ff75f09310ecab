; per-frame service of an object record: frame tick, parity bit, airborne bit from
; the height, the gauge and debug steps, the hit and effect timers, then the input
; step ($0116C8, or $011912 for a record whose input comes from the second routine)
        org     $011A54
        addq.b  #1, 467(a4)             ; 011A54
        eori.b  #$80, 228(a4)           ; 011A58
        andi.b  #$FD, 224(a4)           ; 011A5E
        tst.l   32(a4)                  ; 011A64
        beq.w   $011A72                 ; 011A68
        ori.b   #2, 224(a4)             ; 011A6C airborne
        bsr.w   $012F6C                 ; 011A72
        nop                             ; 011A76
        bsr.w   $012B00                 ; 011A78
        bsr.w   $012A80                 ; 011A7C
        bsr.w   $013006                 ; 011A80
        nop                             ; 011A84
        tst.b   468(a4)                 ; 011A86
        beq.w   $011A92                 ; 011A8A
        subq.b  #1, 468(a4)             ; 011A8E
        tst.b   325(a4)                 ; 011A92
        beq.w   $011AA8                 ; 011A96
        subq.b  #1, 325(a4)             ; 011A9A
        bne.w   $011AA8                 ; 011A9E
        andi.b  #$FE, 225(a4)           ; 011AA2 effect over
        lea     $0116C8.l, a0           ; 011AA8
        btst    #4, 228(a4)             ; 011AAE
        beq.w   $011ABE                 ; 011AB4
        lea     $011912.l, a0           ; 011AB8
        jsr     (a0)                    ; 011ABE
