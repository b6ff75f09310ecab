; Child object spawn.
        org     $0330B8
        filler  2                       ; 0330B8 the code starts at 0330BA
        jsr     $013AB2.l               ; 0330BA
