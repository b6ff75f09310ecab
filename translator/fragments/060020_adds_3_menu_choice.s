; adds 3 to menu_choice and spawns a task with handler $0600C8
        org     $060020
        addq.w  #3, $5D2(a5)           ; 060020
        move.w  #$C800, d0             ; 060024
        lea     $0600C8(pc), a0        ; 060028
        jsr     $2BB8.w                ; 06002C
