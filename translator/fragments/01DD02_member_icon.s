; member icon: travels back and forth, drawn with the higher key and animated
; while the member under the cursor is its own; after the third choice and
; with two scene tasks started it waits 31 frames, travels once more and ends
        org     $01DD02
        move.w  80(a4), d0              ; 01DD02
        add.w   d0, 24(a4)              ; 01DD06
        subq.w  #1, 210(a4)             ; 01DD0A
        bpl.w   $01DD26                 ; 01DD0E
        addq.b  #1, $317F(a5)           ; 01DD12 turn count
        neg.w   80(a4)                  ; 01DD16
        move.w  #16, 210(a4)            ; 01DD1A
        move.l  #$0001DD26, (a4)        ; 01DD20
        clr.w   114(a4)                 ; 01DD26
        movea.l 194(a4), a3             ; 01DD2A selection record
        moveq   #0, d0                  ; 01DD2E
        move.b  2(a3), d0               ; 01DD30 choices made
        cmpi.b  #3, d0                  ; 01DD34
        beq.s   $01DD58                 ; 01DD38
        move.w  #$70, 44(a4)            ; 01DD3A
        move.b  9(a3,d0.w), d0          ; 01DD40 slot under the cursor
        move.b  3(a3,d0.w), d0          ; 01DD44 its member
        cmp.b   113(a4), d0             ; 01DD48
        bne.s   $01DD9A                 ; 01DD4C
        move.w  #$80, 44(a4)            ; 01DD4E
        bra.w   $01DD96                 ; 01DD54
        cmpi.b  #2, $327F(a5)           ; 01DD58 scene tasks started
        bne.w   $01DD90                 ; 01DD5E
        move.w  #30, 212(a4)            ; 01DD62
        move.l  #$0001DD6E, (a4)        ; 01DD68
        subq.w  #1, 212(a4)             ; 01DD6E
        bpl.w   $01DD90                 ; 01DD72
        move.l  #$0001DD7C, (a4)        ; 01DD76
        move.w  80(a4), d0              ; 01DD7C
        add.w   d0, 24(a4)              ; 01DD80
        subq.w  #1, 210(a4)             ; 01DD84
        bpl.w   $01DD90                 ; 01DD88
        jmp     $2C2C.w                 ; 01DD8C task free
        move.w  #$40, 114(a4)           ; 01DD90
        jsr     $4D50.w                 ; 01DD96 animation
        jmp     $5152.w                 ; 01DD9A display request
