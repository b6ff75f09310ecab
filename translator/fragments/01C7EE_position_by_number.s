; position of a record by number: the word pair of the table $073DF2
        org     $01C7EE
        add.w   d3, d3                  ; 01C7EE
        lea     $00073DF2.l, a0         ; 01C7F0
        move.w  0(a0,d3.w), 24(a4)      ; 01C7F6
