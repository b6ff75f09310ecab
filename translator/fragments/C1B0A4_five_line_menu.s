; Five-line service menu: the lines drawn once, then each frame the
; selected line's action, or up and down moving the selection; button C
; leaves.
        org     $C1B0A4
        bsr.w   $C13A3C                 ; C1B0A4 fix layer cleared
        addq.b  #1, $AC2(a5)            ; C1B0A8 list lock
        movea.l $ABE(a5), a0            ; C1B0AC
        move.l  #$00C1B450, (a0)+       ; C1B0B0 the menu's block
        move.l  a0, $ABE(a5)            ; C1B0B6
        subq.b  #1, $AC2(a5)            ; C1B0BA
        clr.l   $9E2(a5)                ; C1B0BE line and next line
        move.b  #2, $9E8(a5)            ; C1B0C2 first drawing
        bsr.w   $C1B3E6                 ; C1B0C8 draw the line
        bsr.w   $C1871E                 ; C1B0CC run the list
        lea     $D08000.l, a4           ; C1B0D0
        addq.w  #1, $9E2(a5)            ; C1B0D6
        cmpi.w  #5, $9E2(a5)            ; C1B0DA
        bne.s   $C1B0C8                 ; C1B0E0
        clr.l   $9E2(a5)                ; C1B0E2
        clr.b   $9E8(a5)                ; C1B0E6
        bsr.w   $C1B408                 ; C1B0EA selection redrawn
        bsr.w   $C1B1BA                 ; C1B0EE
        bsr.w   $C1B1AE                 ; C1B0F2
        bsr.w   $C1870C                 ; C1B0F6 next vertical blank
        move.b  $A97(a5), d0            ; C1B0FA newly pressed
        btst    #6, d0                  ; C1B0FE button C
        beq.s   $C1B106                 ; C1B102
        rts                             ; C1B104
        andi.b  #3, d0                  ; C1B106 up, down
        bne.s   $C1B11E                 ; C1B10A
        pea     $C1B0F6(pc)             ; C1B10C
        move.w  $9E2(a5), d0            ; C1B110
        add.w   d0, d0                  ; C1B114
        add.w   d0, d0                  ; C1B116
        movea.l $C1B13A(pc,d0.w), a0    ; C1B118 the line's action
        jmp     (a0)                    ; C1B11C
        moveq   #1, d1                  ; C1B11E
        btst    #1, d0                  ; C1B120 down
        bne.s   $C1B128                 ; C1B124
        moveq   #-1, d1                 ; C1B126
        add.w   $9E2(a5), d1            ; C1B128
        cmpi.w  #5, d1                  ; C1B12C
        bcc.s   $C1B0F6                 ; C1B130
        move.w  d1, $9E4(a5)            ; C1B132
        bra.s   $C1B0EA                 ; C1B136
