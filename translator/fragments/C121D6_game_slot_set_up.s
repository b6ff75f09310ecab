; Game slots due for set-up, from the slot $D00109 on: a slot marked $80
; gets the lowest block number no entry holds, its areas cleared and its
; header seeded from the game ROM; a pending slot below the count $D00047
; is selected. One slot per call; backup RAM locked again at the end.
        org     $C121D6
        lea     $D08000.l, a4           ; C121D6
        lea     -$7EDC(a4), a2          ; C121DC slot table $D00124
        move.b  d0, $3A001D.l           ; C121E0 backup RAM unlocked
        moveq   #0, d5                  ; C121E6
        move.b  -$7EF7(a4), d5          ; C121E8 scan slot
        move.w  d5, d6                  ; C121EC
        lsl.w   #2, d6                  ; C121EE
        tst.w   0(a2,d6.w)              ; C121F0 game id
        beq.w   $C122B2                 ; C121F4
        tst.w   2(a2,d6.w)              ; C121F8
        bpl.w   $C122B2                 ; C121FC
        cmpi.b  #$80, 2(a2,d6.w)        ; C12200
        bne.w   $C122C8                 ; C12206
        moveq   #0, d0                  ; C1220A block number tried
        moveq   #0, d7                  ; C1220C
        cmp.b   3(a2,d7.w), d0          ; C1220E
        bne.s   $C12218                 ; C12212
        addq.w  #1, d0                  ; C12214 taken: the next one
        bra.s   $C1220C                 ; C12216
        addq.w  #4, d7                  ; C12218
        cmpi.w  #$20, d7                ; C1221A
        beq.s   $C12222                 ; C1221E
        bra.s   $C1220E                 ; C12220
        move.w  d0, 2(a2,d6.w)          ; C12222 state 0, block number
        lea     -$7EE6(a4), a0          ; C12226 block flags $D0011A
        clr.b   0(a0,d0.w)              ; C1222A
        move.w  d0, d4                  ; C1222E
        bsr.w   $C12506                 ; C12230
        movea.l a0, a1                  ; C12234
        moveq   #0, d0                  ; C12236
        move.w  #$8F, d7                ; C12238
        move.l  d0, (a1)+               ; C1223C
        dbf     d7, $C1223C             ; C1223E
        bsr.w   $C12592                 ; C12242
        move.w  d4, d0                  ; C12246
        lsl.w   #4, d0                  ; C12248
        lea     $1B20(a4), a0           ; C1224A $D09B20
        bsr.w   $C125A4                 ; C1224E
        move.w  d4, d0                  ; C12252
        bsr.w   $C1255A                 ; C12254
        moveq   #23, d7                 ; C12258
        clr.l   (a0)+                   ; C1225A
        dbf     d7, $C1225A             ; C1225C
        move.w  d4, d0                  ; C12260
        bsr.w   $C1253E                 ; C12262
        clr.l   (a0)                    ; C12266
        add.w   d4, d4                  ; C12268
        add.w   d4, d4                  ; C1226A
        lea     $C124E6(pc), a0         ; C1226C
        movea.l 0(a0,d4.w), a0          ; C12270
        moveq   #0, d0                  ; C12274
        move.w  #$2F, d7                ; C12276
        move.l  d0, (a0)+               ; C1227A
        dbf     d7, $C1227A             ; C1227C
        bsr.w   $C11F94                 ; C12280 handshake, slot selected
        moveq   #0, d0                  ; C12284
        move.b  $C00401.l, d0           ; C12286
        add.w   d0, d0                  ; C1228C
        add.w   d0, d0                  ; C1228E
        lea     $000116.l, a1           ; C12290 game header seed pointers
        adda.w  d0, a1                  ; C12296
        movea.l (a1), a0                ; C12298
        move.w  2(a2,d6.w), d0          ; C1229A block number
        lsl.w   #4, d0                  ; C1229E
        lea     $D002A0.l, a1           ; C122A0 block headers
        adda.w  d0, a1                  ; C122A6
        move.l  (a0)+, (a1)+            ; C122A8
        move.l  (a0)+, (a1)+            ; C122AA
        move.l  (a0)+, (a1)+            ; C122AC
        move.l  (a0)+, (a1)+            ; C122AE
        bra.s   $C122C0                 ; C122B0
        addq.b  #1, d5                  ; C122B2 next slot
        move.b  d5, -$7EF7(a4)          ; C122B4
        cmpi.b  #8, d5                  ; C122B8
        bcs.w   $C121EC                 ; C122BC
        move.b  d0, $3A000D.l           ; C122C0 backup RAM locked
        rts                             ; C122C6
        cmp.b   -$7FB9(a4), d5          ; C122C8 pending: below the count?
        bcc.s   $C122B2                 ; C122CC
        clr.b   2(a2,d6.w)              ; C122CE
        bsr.w   $C11F94                 ; C122D2
        bra.s   $C122C0                 ; C122D6
