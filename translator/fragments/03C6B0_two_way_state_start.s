; two-way state start on bit 5 of +224 (tested and cleared). Set: facing
; update, the parameters, the speed turned when the facing bit is set,
; action variant A restarted; handler $03C724 plays variant B once the
; animation holds, else the frame tail
        org     $03C6B0
        bclr    #5, 224(a4)             ; 03C6B0
        beq.w   $03C776                 ; 03C6B6
        jsr     $01A7BC.l               ; 03C6BA
        jsr     $011644.l               ; 03C6C0 facing update
        move.b  #10, 264(a4)            ; 03C6C6
        move.b  #50, 239(a4)            ; 03C6CC attribute index
        move.w  #194, 210(a4)           ; 03C6D2
        move.w  #195, 212(a4)           ; 03C6D8
        move.w  #196, $D6(a4)           ; 03C6DE
        move.l  #$00020000, 80(a4)      ; 03C6E4 x speed
        clr.l   88(a4)                  ; 03C6EC height speed
        move.l  #$00008000, 92(a4)      ; 03C6F0 gravity
        btst    #0, 49(a4)              ; 03C6F8 facing
        beq.w   $03C706                 ; 03C6FE
        neg.l   80(a4)                  ; 03C702
        move.b  #$FF, 164(a4)           ; 03C706
        move.w  210(a4), 114(a4)        ; 03C70C
        move.w  #$FFFF, 120(a4)         ; 03C712 restart
        jsr     $004D50.l               ; 03C718 animation step
        move.l  #$0003C724, (a4)        ; 03C71E
        tst.b   124(a4)                 ; 03C724 hold
        bpl.w   $03A81A                 ; 03C728 frame tail
        move.w  212(a4), 114(a4)        ; 03C72C
        jsr     $004D50.l               ; 03C732 animation step
