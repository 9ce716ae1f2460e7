#!/usr/bin/env python3
"""A careful least-squares fit of the joint-fit sample with scipy, as an
independent check of the engine's estimates and standard errors.

Fits synthetic_joint_si.csv (n_H and mu_H of n-type silicon, 2 % noise,
written by make_transport_reference.py --synthetic) with the model of
make_transport_reference.py: silicon, Boltzmann statistics, a donor
(ed1 meV, nd1 cm^-3), an acceptor of 45 meV (na1 cm^-3), the electrons'
lattice mobility mu_l300_n free, Hall factors 1. Residuals on logarithms,
unweighted, as the engine's fit without a sigma column:

  r = (ln n_H,model - ln n_H,data, ln mu_H,model - ln mu_H,data)  per point

scipy.optimize.least_squares (trust region reflective, 3-point
differences) over the coordinates (ed1, ln nd1, ln na1, ln mu_l300_n);
standard errors from the Jacobian at the minimum, cov = s^2 (J^T J)^-1
with s^2 = chi^2 / (m - n) the reduced chi-square, carried to the values
by the delta method. Writes tests/physics/data/scipy_joint_fit.txt:

  name value standard_error

Needs Python 3 with mpmath, numpy and scipy; takes a minute or two:

  python3 tests/physics/reference/fit_joint_scipy.py
"""

import os
import sys

import mpmath as mp
import numpy as np
from scipy.optimize import least_squares

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_transport_reference as ref  # noqa: E402
import make_dopant_reference as dop  # noqa: E402

NAMES = ["ed1", "nd1", "na1", "mu_l300_n"]
START = [40.0, 5e16, 1e16, 1200.0]  # away from the truth (45, 1e17, 3e16, 1430)


def read_data():
    rows = []
    with open(os.path.join(ref.DATA, "synthetic_joint_si.csv")) as data:
        for line in data:
            if line.startswith("#") or line.startswith("T_K"):
                continue
            rows.append([float(v) for v in line.split(",")])
    return np.array(rows)


def model_logs(values, temperature):
    """ln n_H and ln mu_H of the model at one temperature."""
    ed, nd, na, mu300 = values
    eps_r, electrons, holes = ref.TRANSPORT["si"]
    ref.TRANSPORT["si"] = (eps_r, (electrons[0], repr(mu300), electrons[2]), holes)
    texts = [f"D:{ed!r}:{nd!r}", f"A:45:{na!r}"]
    T = repr(temperature)
    ef, _, _ = dop.solve("si", "boltzmann", texts, T)
    levels = [dop.parse_level(t) for t in texts]
    columns = ref.transport("si", "boltzmann", levels, T, ef, ("1", "1"))
    ref.TRANSPORT["si"] = (eps_r, electrons, holes)
    return float(mp.log(columns[5])), float(mp.log(columns[6]))


def values_of(theta):
    return [theta[0], np.exp(theta[1]), np.exp(theta[2]), np.exp(theta[3])]


def residuals(theta, data):
    values = values_of(theta)
    out = []
    for T, n_hall, mu_hall in data:
        ln_n, ln_mu = model_logs(values, T)
        out += [ln_n - np.log(n_hall), ln_mu - np.log(mu_hall)]
    return np.array(out)


def main():
    data = read_data()
    theta0 = [START[0], np.log(START[1]), np.log(START[2]), np.log(START[3])]
    fit = least_squares(residuals, theta0, args=(data,), method="trf", jac="3-point",
                        x_scale="jac", xtol=1e-12, ftol=1e-12, gtol=1e-12)
    m, n = fit.fun.size, len(theta0)
    s2 = 2 * fit.cost / (m - n)
    covariance = s2 * np.linalg.inv(fit.jac.T @ fit.jac)
    values = values_of(fit.x)
    # d value / d theta: 1 for the depth, the value itself for a logarithm.
    scale = np.array([1.0, values[1], values[2], values[3]])
    errors = np.sqrt(np.diag(covariance)) * scale
    with open(os.path.join(ref.DATA, "scipy_joint_fit.txt"), "w") as out:
        out.write("# scipy least_squares fit of synthetic_joint_si.csv, by fit_joint_scipy.py\n")
        out.write(f"# chi2 {2 * fit.cost!r} rows {m} status {fit.status} evaluations {fit.nfev}\n")
        out.write("# name value standard_error\n")
        for name, value, error in zip(NAMES, values, errors):
            out.write(f"{name} {value!r} {error!r}\n")
            print(name, value, "+-", error)


if __name__ == "__main__":
    main()
