; handler tables read as code: ORs of the table bytes into D0.b, then the return that follows the tables.
; The longs are routine addresses; three are pinned as $00007Exx by the MOVEQ that their low word
; reads as from inside the table. The $04 bit lies in the first four, so that the runs from $007D7E
; on OR $FA in all and the run from $007D6E $FE; the last four OR $DA.
        org     $007D6C
        filler  2                      ; 007D6C the code starts at 007D6E
        ori.b   #$FE, d0               ; 007D6E
        ori.b   #$FE, d0               ; 007D72
        ori.b   #$FE, d0               ; 007D76
        ori.b   #$FE, d0               ; 007D7A
        ori.b   #$FA, d0               ; 007D7E
        ori.b   #$FA, d0               ; 007D82
        ori.b   #$FA, d0               ; 007D86
        ori.b   #$FA, d0               ; 007D8A
        ori.b   #$FA, d0               ; 007D8E
        ori.b   #$FA, d0               ; 007D92
        ori.b   #$FA, d0               ; 007D96
        ori.b   #$FA, d0               ; 007D9A
        ori.b   #$FA, d0               ; 007D9E
        ori.b   #$FA, d0               ; 007DA2
        ori.b   #$FA, d0               ; 007DA6
        ori.b   #$FA, d0               ; 007DAA
        .word   $0000, $7E62            ; 007DAE ori.b #$62,d0; its low word reads as MOVEQ #$62,D7 from $007DB0
        ori.b   #$FA, d0               ; 007DB2
        ori.b   #$FA, d0               ; 007DB6
        ori.b   #$FA, d0               ; 007DBA
        ori.b   #$FA, d0               ; 007DBE
        ori.b   #$FA, d0               ; 007DC2
        ori.b   #$FA, d0               ; 007DC6
        ori.b   #$FA, d0               ; 007DCA
        .word   $0000, $7EA2            ; 007DCE ori.b #$A2,d0; its low word reads as MOVEQ #-94,D7 from $007DD0
        ori.b   #$FA, d0               ; 007DD2
        ori.b   #$FA, d0               ; 007DD6
        ori.b   #$FA, d0               ; 007DDA
        ori.b   #$DA, d0               ; 007DDE
        ori.b   #$DA, d0               ; 007DE2
        .word   $0000, $7ED2            ; 007DE6 ori.b #$D2,d0; its low word reads as MOVEQ #-46,D7 from $007DE8
        ori.b   #$DA, d0               ; 007DEA
        rts                            ; 007DEE
