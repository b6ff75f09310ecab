; fix-layer text with D7.b = $3A and the writers' flags 3
        org     $023200
        move.b  #$3A, d7                ; 023200
        move.b  #3, $6054(a5)           ; 023204
        jsr     $641C.w                 ; 02320A
