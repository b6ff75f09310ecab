; check word over the two longs of the record
        org     $001CC8
        move.l  $6850(a5), (a0)+        ; 001CC8
        moveq   #0, d0                  ; 001CCC
        moveq   #0, d1                  ; 001CCE
        move.b  $6754(a5), d0           ; 001CD0
        move.b  $6755(a5), d1           ; 001CD4
        add.w   d1, d0                  ; 001CD8
        move.b  $6756(a5), d1           ; 001CDA
        add.w   d1, d0                  ; 001CDE
        move.b  $6757(a5), d1           ; 001CE0
        add.w   d1, d0                  ; 001CE4
        move.b  $6850(a5), d1           ; 001CE6
        add.w   d1, d0                  ; 001CEA
        move.b  $6851(a5), d1           ; 001CEC
        add.w   d1, d0                  ; 001CF0
        move.b  $6852(a5), d1           ; 001CF2
        add.w   d1, d0                  ; 001CF6
        move.b  $6853(a5), d1           ; 001CF8
        add.w   d1, d0                  ; 001CFC
        move.w  d0, (a0)                ; 001CFE
        rts                             ; 001D00
