; palette list $0085, $FFFF; auxiliary task 1 with the handler $05FBAC
        org     $060898
        .word   $0085, $FFFF, $7001     ; 060898 ori.l #$FFFF7001, d5 from here
        moveq   #1, d0                  ; 06089E
        lea     $05FBAC(pc), a0         ; 0608A0
        jsr     $6B08.w                 ; 0608A4
        move.w  #$0010, d0              ; 0608A8
        jsr     $6AA8.w                 ; 0608AC
        movem.l d0-d1/a0, -(a7)         ; 0608B0
        move.w  #$0048, d0              ; 0608B4
        jsr     $6A7E.w                 ; 0608B8
