; Sprite shrink request of the object at A4: nothing when the scale word +46
; equals the one last queued (+160); otherwise a block {shrink address +118,
; count +120, one shrink word per sprite} goes into the VRAM update list.
        org     $00732C
        move.w  46(a4), d0              ; 00732C
        cmp.w   160(a4), d0             ; 007330
        bne.s   $007338                 ; 007334
        rts                             ; 007336
        move.w  d0, 160(a4)             ; 007338
        addq.b  #1, $38B1(a5)           ; 00733C block count
        movea.l $38B6(a5), a0           ; 007340 update list write pointer
        move.w  118(a4), (a0)+          ; 007344 VRAM address of the first shrink word
        move.w  120(a4), d0             ; 007348 sprites
        move.w  d0, (a0)+               ; 00734C
        subq.w  #1, d0                  ; 00734E
        lea     $00005D1A.l, a1         ; 007350 horizontal distribution table
        cmpi.w  #$FFFF, 46(a4)          ; 007356
        beq.s   $0073B0                 ; 00735C full size
        moveq   #0, d1                  ; 00735E
        move.b  47(a4), d1              ; 007360 vertical shrink
        moveq   #0, d2                  ; 007364
        move.b  46(a4), d2              ; 007366
        move.w  d2, d3                  ; 00736A
        andi.w  #$000F, d3              ; 00736C
        neg.w   d3                      ; 007370
        addi.w  #15, d3                 ; 007372
        lsl.w   #5, d3                  ; 007376 row 15 - fraction, 32 bytes a row
        adda.w  d3, a1                  ; 007378
