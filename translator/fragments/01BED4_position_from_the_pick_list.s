; position of a selector from its pick list: the entry of the table $073DF2
; (x word, y word) that the pick byte names; then the coordinate comparison,
; the animation step and the display request
        org     $01BED4
        moveq   #0, d7                  ; 01BED4
        moveq   #0, d6                  ; 01BED6
        move.b  2(a0), d7               ; 01BED8 pick count
        lea     3(a0), a6               ; 01BEDC
        cmpi.b  #3, d7                  ; 01BEE0
        bne.s   $01BEE8                 ; 01BEE4
        rts                             ; 01BEE6
        moveq   #0, d3                  ; 01BEE8
        adda.w  d7, a6                  ; 01BEEA
        move.b  (a6), d3                ; 01BEEC
        add.w   d3, d3                  ; 01BEEE
        add.w   d3, d3                  ; 01BEF0
        lea     $00073DF2.l, a0         ; 01BEF2
        move.w  0(a0,d3.w), 24(a4)      ; 01BEF8
        move.w  2(a0,d3.w), 28(a4)      ; 01BEFE
        bsr.w   $01CCF4                 ; 01BF04 coordinate comparison
        jsr     $4D50.w                 ; 01BF08 animation step
        jmp     $5152.w                 ; 01BF0C display request
