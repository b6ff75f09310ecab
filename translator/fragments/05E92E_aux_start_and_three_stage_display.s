; Auxiliary record start, then the object at 90,170 (action 31, variant
; $0112) for 8 frames, variant $0113 for 16 frames, then the frame record's
; next script step with a white backdrop and variant $0114 at 160,160.
        org     $05E92E
        jsr     $6B08.w                 ; 05E92E auxiliary task
        move.w  #$FFFF, 46(a4)          ; 05E932
        move.w  #31, 112(a4)            ; 05E938
        move.w  #$0112, 114(a4)         ; 05E93E
        move.w  #$0600, 44(a4)          ; 05E944
        move.w  #90, 24(a4)             ; 05E94A
        move.w  #170, 28(a4)            ; 05E950
        move.w  28(a4), 194(a4)         ; 05E956
        move.b  $5CE(a5), 218(a4)       ; 05E95C
        move.w  #8, 210(a4)             ; 05E962
        move.l  #$0005E96E, (a4)        ; 05E968
        subq.w  #1, 210(a4)             ; 05E96E
        bpl.w   $05DDEE                 ; 05E972
        move.w  #$0113, 114(a4)         ; 05E976
        move.w  #16, 210(a4)            ; 05E97C
        move.l  #$0005E988, (a4)        ; 05E982
        subq.w  #1, 210(a4)             ; 05E988
        bpl.w   $05DDEE                 ; 05E98C
        move.l  #$0005DDD0, $500(a5)    ; 05E990
        move.l  #$0005E9CC, (a4)        ; 05E998
        move.w  #$7FFF, $5930(a5)       ; 05E99E
        bset    #0, $323E(a5)           ; 05E9A4
        bset    #0, $333E(a5)           ; 05E9AA
        move.w  #160, 24(a4)            ; 05E9B0
        move.w  #160, 28(a4)            ; 05E9B6
        move.b  $5CE(a5), 48(a4)        ; 05E9BC
        move.w  #$0114, 114(a4)         ; 05E9C2
        bra.w   $05DDEE                 ; 05E9C8
