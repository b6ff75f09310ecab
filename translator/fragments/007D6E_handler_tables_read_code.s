; handler tables read as code: ORs of the table bytes into D0.b, then the return that follows the tables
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
        ori.b   #$FA, d0               ; 007DAE
        ori.b   #$FA, d0               ; 007DB2
        ori.b   #$FA, d0               ; 007DB6
        ori.b   #$FA, d0               ; 007DBA
        ori.b   #$FA, d0               ; 007DBE
        ori.b   #$FA, d0               ; 007DC2
        ori.b   #$FA, d0               ; 007DC6
        ori.b   #$FA, d0               ; 007DCA
        ori.b   #$FA, d0               ; 007DCE
        ori.b   #$FA, d0               ; 007DD2
        ori.b   #$FA, d0               ; 007DD6
        ori.b   #$FA, d0               ; 007DDA
        ori.b   #$FA, d0               ; 007DDE
        ori.b   #$FA, d0               ; 007DE2
        ori.b   #$FA, d0               ; 007DE6
        ori.b   #$FA, d0               ; 007DEA
        rts                            ; 007DEE
