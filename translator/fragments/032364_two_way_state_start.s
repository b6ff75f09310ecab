; two-way state start on bit 5 of +224 (tested and cleared). Set: facing
; update, parameters, variant A restarted; handler $0323B6: knock-back on
; reaction bit 7, at the hold the other fighter marked and the jump of
; variant B (speed turned when the facing bit is clear), else the frame tail
        org     $032364
        bclr    #5, 224(a4)             ; 032364
        beq.w   $032470                 ; 03236A
        jsr     $01A7BC.l               ; 03236E
        jsr     $011644.l               ; 032374 facing update
        move.b  #10, 264(a4)            ; 03237A
        move.b  #41, 239(a4)            ; 032380 attribute index
        move.w  #200, 210(a4)           ; 032386
        move.w  #201, 212(a4)           ; 03238C
        andi.b  #$7F, 209(a4)           ; 032392
        move.b  #$FF, 164(a4)           ; 032398
        move.w  210(a4), 114(a4)        ; 03239E
        move.w  #$FFFF, 120(a4)         ; 0323A4 restart
        jsr     $004D50.l               ; 0323AA animation step
        move.l  #$000323B6, (a4)        ; 0323B0
        tst.b   209(a4)                 ; 0323B6
        bpl.s   $0323C2                 ; 0323BA
        jmp     $01AE96.l               ; 0323BC knock-back start
        tst.b   124(a4)                 ; 0323C2 hold
        bpl.w   $0310D6                 ; 0323C6 frame tail
        movea.l 182(a4), a0             ; 0323CA other fighter
        ori.b   #$80, 209(a0)           ; 0323CE
        move.l  #$00038000, 80(a4)      ; 0323D4 x speed
        move.l  #$00080000, 88(a4)      ; 0323DC height speed
        move.l  #$0000E000, 92(a4)      ; 0323E4 gravity
        btst    #0, 49(a4)              ; 0323EC facing
        bne.w   $0323FA                 ; 0323F2
        neg.l   80(a4)                  ; 0323F6
        move.w  212(a4), 114(a4)        ; 0323FA
        jsr     $004D50.l               ; 032400 animation step
