; words decoded from $02B7FA on (inside other code), then the flag test and the stun state of parameter 184
        org     $02B7F8
        filler  2                      ; 02B7F8 the code starts at 02B7FA
        add.b   d0, d0                 ; 02B7FA
        ori.b   #$EC, d5               ; 02B7FC
        bne.s   $02B80C                ; 02B800
        bclr    #5, 224(a4)            ; 02B802
        beq.w   $02B86E                ; 02B808
        jsr     $1A7BC.l               ; 02B80C
        jsr     $11644.l               ; 02B812
        move.w  #184, 210(a4)          ; 02B818
        move.b  #10, 264(a4)           ; 02B81E
        move.b  #42, 239(a4)           ; 02B824
        andi.b  #$7F, 209(a4)          ; 02B82A
        move.b  #$FF, 164(a4)          ; 02B830
        move.w  210(a4), 114(a4)       ; 02B836
        move.w  #$FFFF, 120(a4)        ; 02B83C
        jsr     $4D50.l                ; 02B842
        move.l  #$0002B84E, (a4)       ; 02B848
        tst.b   209(a4)                ; 02B84E
        bpl.s   $02B85A                ; 02B852
        jmp     $1AE96.l               ; 02B854
        tst.b   124(a4)                ; 02B85A
        bpl.w   $02A186                ; 02B85E
        move.b  #1, 164(a4)            ; 02B862
        jmp     $1AE0C.l               ; 02B868
        jsr     $1A960.l               ; 02B86E
        lea     $225A42.l, a0          ; 02B874
        move.w  #$14, d0               ; 02B87A
        jsr     $1A980.l               ; 02B87E
