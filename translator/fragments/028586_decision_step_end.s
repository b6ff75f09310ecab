; end of a decision step on a signed comparison: not greater counts the step down; greater goes to the decision step
        org     $028586
        ble.s   $0285B2                 ; 028586
        bra.s   $0285D0                 ; 028588
