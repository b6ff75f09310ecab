; countdown object: 12 frames (10 with the short timings), one step each frame;
; when it runs out, the counter display set-up and the wipe state $00DC2A
        org     $00DBE6
        move.w  #12, 210(a4)            ; 00DBE6
        tst.b   $621B(a5)               ; 00DBEC short_timing_flag
        beq.s   $00DBF8                 ; 00DBF0
        move.w  #10, 210(a4)            ; 00DBF2
        subq.w  #1, 210(a4)             ; 00DBF8
        bpl.w   $00DC84                 ; 00DBFC
        move.l  #$0000DC2A, (a4)        ; 00DC00
        move.w  #3, 210(a4)             ; 00DC06
        ori.b   #$0A, $2785(a5)         ; 00DC0C
        move.w  #1, $5B42(a5)           ; 00DC12 counter display rows
        move.w  #0, $5B44(a5)           ; 00DC18
        move.w  #1, $5B46(a5)           ; 00DC1E
