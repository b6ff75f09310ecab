; three action variants in turn: key-frame waits and the reaction-bit wait
        org     $037878
        move.b  129(a3), 420(a4)        ; 037878
        move.w  #$020D, d0              ; 03787E
        jsr     $6AA8.w                 ; 037882
        move.b  #10, 264(a4)            ; 037886
        move.b  #36, 239(a4)            ; 03788C
        move.w  #178, 210(a4)           ; 037892
        move.w  #179, 212(a4)           ; 037898
        move.w  #194, $D6(a4)           ; 03789E
        move.b  #$FF, 164(a4)           ; 0378A4
        move.w  210(a4), 114(a4)        ; 0378AA
        move.w  #$FFFF, 120(a4)         ; 0378B0
        jsr     $4D50.l                 ; 0378B6
        move.l  #$000378C2, (a4)        ; 0378BC
        tst.b   124(a4)                 ; 0378C2
        bpl.w   $0371EA                 ; 0378C6
        andi.b  #$7F, 209(a4)           ; 0378CA
        move.l  #$000378D6, (a4)        ; 0378D0
        tst.b   209(a4)                 ; 0378D6
        bpl.w   $0371EA                 ; 0378DA
        move.w  212(a4), 114(a4)        ; 0378DE
        jsr     $4D50.l                 ; 0378E4
        move.l  #$000378F0, (a4)        ; 0378EA
        tst.b   124(a4)                 ; 0378F0
        bpl.w   $0371EA                 ; 0378F4
        move.w  $D6(a4), 114(a4)        ; 0378F8
        jsr     $4D50.l                 ; 0378FE
