; The second side's three x offsets (a table read by the member spawner;
; run as code from $024284 the words are ORI.W #$00AC,-76(A4,D0.W)), then
; the launched part's decision: D0 = 0 unless the part is on the screen,
; its parent's record at A3 has bit 1 of byte +228 set and, with byte +$D6
; set, the parent's word +312 is not above the other side's (a random
; byte decides then), or, with byte +$D6 clear, the side's record has all
; of bits 4-6 of byte +9 set (D0 = -1).
        org     $024284
        .word   $0074                   ; 024284 ori.w #$00AC, -76(a4,d0.w)
        .word   $00AC                   ; 024286
        .word   $00B4                   ; 024288
        moveq   #0, d0                  ; 02428A
        tst.b   336(a4)                 ; 02428C
        bne.s   $024294                 ; 024290
        rts                             ; 024292
        tst.b   212(a4)                 ; 024294
        bne.s   $02429C                 ; 024298
        rts                             ; 02429A
        cmpi.b  #2, $D6(a4)             ; 02429C
        bne.s   $0242A6                 ; 0242A2
        rts                             ; 0242A4
        moveq   #0, d0                  ; 0242A6
        move.w  24(a4), d1              ; 0242A8
        sub.w   $307E(a5), d1           ; 0242AC screen_left_x
        cmpi.w  #320, d1                ; 0242B0
        bls.s   $0242B8                 ; 0242B4
        rts                             ; 0242B6 off the screen
        btst    #1, 228(a3)             ; 0242B8
        bne.s   $0242C2                 ; 0242BE
        rts                             ; 0242C0
        tst.b   $D6(a4)                 ; 0242C2
        beq.s   $0242F8                 ; 0242C6
        movea.l 132(a4), a3             ; 0242C8 parent
        move.w  312(a3), d1             ; 0242CC
        movea.l 182(a3), a2             ; 0242D0 the other side
        cmp.w   312(a2), d1             ; 0242D4
        ble.s   $0242DC                 ; 0242D8
        rts                             ; 0242DA
        jsr     $002B2C.l               ; 0242DC random byte
