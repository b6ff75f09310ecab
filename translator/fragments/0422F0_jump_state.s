; jump: the buttons from the record at A3, request $01A1, the action's codes;
; bit 5 of the pick chooses the low jump (class 2, 6.0) or the high one (class
; 4, 9.0); rise, fall, landing, each phase ending its frame in the tail $042204
        org     $0422F0
        move.b  121(a3), 420(a4)        ; 0422F0
        move.w  #$01A1, d0              ; 0422F6
        jsr     $6AA8.w                 ; 0422FA
        move.b  #1, 442(a4)             ; 0422FE
        move.w  #$01A1, 444(a4)         ; 042304
        move.b  #3, 440(a4)             ; 04230A
        move.b  #2, 264(a4)             ; 042310
        move.b  #26, 239(a4)            ; 042316
        move.w  #105, 246(a4)           ; 04231C
        move.w  #128, 210(a4)           ; 042322
        move.w  #130, 212(a4)           ; 042328
        move.w  #132, $D6(a4)           ; 04232E
        move.l  #$00060000, 88(a4)      ; 042334
        btst    #5, 420(a4)             ; 04233C
        bne.w   $042372                 ; 042342
        move.b  #4, 264(a4)             ; 042346
        move.b  #27, 239(a4)            ; 04234C
        move.w  #108, 246(a4)           ; 042352
        move.w  #129, 210(a4)           ; 042358
        move.w  #131, 212(a4)           ; 04235E
        move.w  #132, $D6(a4)           ; 042364
        move.l  #$00090000, 88(a4)      ; 04236A
        move.l  #$00008000, 92(a4)      ; 042372
        move.w  210(a4), 114(a4)        ; 04237A
        move.w  #$FFFF, 120(a4)         ; 042380
        jsr     $004D50.l               ; 042386
        move.l  #$00042392, (a4)        ; 04238C
        jsr     $012CB0.l               ; 042392
        tst.b   124(a4)                 ; 042398
        bpl.w   $042204                 ; 04239C
        move.w  #$04CD, d0              ; 0423A0
        jsr     $6AA8.w                 ; 0423A4
        move.w  212(a4), 114(a4)        ; 0423A8
        move.w  #$FFFF, 120(a4)         ; 0423AE
        jsr     $004D50.l               ; 0423B4
        move.l  #$000423C0, (a4)        ; 0423BA
        jsr     $012CB0.l               ; 0423C0
        jsr     $002F34.l               ; 0423C6
        tst.w   d1                      ; 0423CC
        bpl.w   $042204                 ; 0423CE still rising
        move.b  #26, 239(a4)            ; 0423D2
        move.w  #95, 246(a4)            ; 0423D8
        btst    #5, 420(a4)             ; 0423DE
        bne.w   $0423F4                 ; 0423E4
        move.b  #28, 239(a4)            ; 0423E8
        move.w  #127, 246(a4)           ; 0423EE
        jsr     $012CB0.l               ; 0423F4
        move.l  #$00042400, (a4)        ; 0423FA
        jsr     $002F34.l               ; 042400
        bne.w   $042204                 ; 042406 still in the air
        jsr     $010C04.l               ; 04240A
        move.w  #94, 246(a4)            ; 042410
        move.w  $D6(a4), 114(a4)        ; 042416
        move.w  #$FFFF, 120(a4)         ; 04241C
        jsr     $004D50.l               ; 042422
        move.l  #$0004242E, (a4)        ; 042428
        tst.b   124(a4)                 ; 04242E
        bpl.w   $042204                 ; 042432
        jmp     $01ADE2.l               ; 042436
